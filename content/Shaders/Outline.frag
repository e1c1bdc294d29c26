precision mediump float;

flat in vec4 vColor;

out vec4 result;

void main()
{
    result = vColor;
}
